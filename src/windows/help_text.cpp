/*
 * Supplies the help window's text as a single string built at compile time. The text is the user's
 * guide: entering functions, the table of built-in functions, each main-menu and menu option,
 * opening and saving pictures, keyboard access, screenshots, and the polar, parametric, data and
 * integration modes. HelpWindow shows it in a read-only box in a monospace font with no wrapping.
 * That fixed-width, unwrapped display is what keeps the indented tables' columns lined up, so
 * edits must keep their spacing.
 */
#include <QString>

#include "windows/help_window.h"

namespace grafyx {

// Written for students meeting the program for the first time: what to type, what each
// command does, and where the results go.
QString HelpText() {
  // The raw literal keeps every space and line break exactly as written, and it ends at the first
  // right bracket followed by a double quote, so the text must not contain that pair. The limits
  // it gives, such as 60,000 series terms, 2000 subintervals, factorials above 160 and pictures of
  // 20,000 pixels on a side, exist here only as text; nothing in this function checks them against
  // the program. The Alt+1 to Alt+6 it names match the main menu's buttons, labelled &1 to &6.
  return QStringLiteral(R"(GRAFYX: GRAPHS AND CALCULUS FOR THE FIRST YEAR

1. ENTERING YOUR FUNCTIONS

Type a function the way you would write it on paper, with x as the variable:
    x^2 - 3*x + 1        sin(2*x)/x        sqrt(abs(x))
Multiplication is always written with *: type 2*x, not 2x.

Parameters. Up to six letters a, b, c, d, e and f may stand for numbers that you set
while the program runs (Edit | Parameters, or the Sliders). Change them and draw again
to see how the graph moves. Each starts at 0.

Reserved letters. p stands for pi (3.14159...). There is no letter for Euler's number
e: type EXP(1), and exp(x) for e^x. The letter e is the parameter e, which is 0 until
you set it, so e^x is 0^x, not the exponential curve.

Arithmetic. + add, - subtract, * multiply, / divide. Brackets group as usual.

Built-in operators and functions (capitals or small letters, as you like):
    ^        power                          x^3, 2^x, x^(1/3)
    Abs      absolute value                 abs(x-2)
    Sin      sine, x in radians             sin(x)
    ASin     inverse sine (-1..1)           asin(x/2)
    Cos      cosine, x in radians           cos(3*x)
    ACos     inverse cosine (-1..1)         acos(x)
    Tan      tangent, x in radians          tan(x)
    ATan     inverse tangent                atan(x)
    Exp      e to the power x               exp(-x^2)
    Ln       natural logarithm (x > 0)      ln(x)
    Log      logarithm to base 10 (x > 0)   log(x)
    Sqr      square                         sqr(x+1)  is (x+1)^2
    Sqrt     square root (x >= 0)           sqrt(4-x^2)
    Round    nearest whole number           round(x)
    Trunc    whole part, towards 0          trunc(x)
    Int      greatest whole number not
             above x                        int(-2.5) is -3
    Fac      factorial; the argument is rounded to a whole number first, and
             arguments above 160 are an error      fac(5) is 120
    U        unit step: 0 for x < 0, 1 for x >= 0  u(x-1)
    Un       1 for x from 0 to 1, 0 elsewhere      un(x)
    Har      Haar wavelet: 1 for x from 0 up to 1/2, -1 from 1/2 to 1,
             0 elsewhere                           har(2*x)
    nroot(exp,root)   the root-th root of exp; root must be a whole number from 1 to
             99. Odd roots of negative numbers are allowed     nroot(x,3)

A power of a negative number is taken for whole exponents only, so x^(1/3) is drawn
for x >= 0 only. For the cube root on the whole line type nroot(x,3).

Two more examples:
    a*x^3 + b*x^2 + c*x + d     a cubic; set a, b, c and d under Edit | Parameters
    a^x                         an exponential curve; try a = 2, then a = 0.5

Where a function has no value (sqrt of a negative number, ln 0, a division by 0) the
point is skipped and the curve continues where it has a value again. A mistake in the
function is reported when you press Draw, and the Function Editor opens again. When a
graph comes out empty, or uses a parameter that is still 0, the box under the Draw
Speed panel says why.


2. OPTIONS FROM THE MAIN MENU

RECTANGULAR COORDINATES: graphs of y = f(x).

Function. Opens the Function Editor. Type f(x) and press OK. The text is kept as you
typed it; it is checked when you draw.

Draw. Draws the function over the domain in the current colour. Enter does the same.
While a graph is being drawn, Cancel Draw (or Escape) stops it. The Draw Speed slider
sets how fast the curve appears; Slow is good for watching how a graph is traced.

Sequence. Plots f(n) at whole numbers only, as a sequence. Choose whether the points
are joined and whether they are marked by 0 or by a dot.

Axes. Change Axes sets the smallest and largest x and y shown (this clears the graph).
Draw Axes draws the axes and tick marks again over what is drawn. Label Axes sets the
captions of the two axes.

Vert. Draws a vertical line at the x you give, to mark a point or an asymptote.

Series. Sums a(k) from a first to a last value of k, and lists every term and partial
sum. At most 60,000 terms are summed.

Edit | Domain. The x interval over which the function is drawn, which may be smaller
than the x axis.

Edit | Parameters. Sets the values of a..f. Their values are shown under the graph.

Edit | Stepsize. The distance between the x values at which f is computed. If a graph
looks jagged, use a smaller step such as 0.05; a smaller step draws more slowly.

Edit | Copy Graph. Puts the picture inside the graph rectangle on the clipboard, to be
pasted into a word processor. Edit | Paste Graph puts a picture from the clipboard into
the graph rectangle.

Edit | Colors. Chooses the colours of the curve, the axes, the text and the background.
Drawing a curve again in white (the background colour) erases it.

Edit | Graph Title. A title shown above the graph.

Edit | Clear Screen. Erases everything drawn and leaves empty axes.

File | List Function Values. Shows the x and f(x) values of the last graph drawn. The
list can be copied, saved as a text file and printed.

File | Previous Functions. The last five functions drawn, with their colours; choose
one to use it again.

Zeros. Finds a zero of f by the Newton-Raphson method, starting from a first
approximation that you give, and lists each step. Start near the zero you want: read
it off the graph with the pointer (its position is shown under the Draw Speed panel).


OPENING GRAPHS

File | Open Graph reads a picture saved as .bmp, .jpg (or .jpeg) or .png; it cannot read
.svg or .pdf files. The picture is converted to a bitmap and stretched to fill the graph
rectangle, whatever its own shape. Any graph you
then draw goes on top of it, so you can draw on a watermark, on graph paper or on a
graph saved earlier. Pictures of more than 20,000 pixels on a side, or of more than 200
million pixels, are not opened.


SAVING GRAPHS

File | Save Graph | Save Full Graph saves the whole graph as you see it: the title, the
axis captions, the numbers on the axes and the parameter values. Name the file with
.bmp, .jpg or .png; a name without an ending is saved as a .bmp file.

File | Save Graph | Save Only Inside Rectangle saves just the picture inside the graph
rectangle. Opened again with Open Graph it fits the rectangle exactly, so you can go on
drawing on it later.

The three picture formats: .bmp files are large but exact, every pixel as drawn. .png
files are exact too and much smaller; they are the best choice for graphs. .jpg files
are small, but the compression blurs thin lines and text slightly, even at the highest
quality the program uses; they suit photographs better than graphs.

A name ending in .svg or .pdf saves the graph as a drawing instead, sharp at any size,
for a word processor, a web page or a printer. These two are written only: Open Graph
cannot read them back, so keep a .png as well if you want to go on drawing on a graph.


USING THE KEYBOARD

Every command can be reached without the mouse.
    Main menu     Alt+1 .. Alt+6 choose a numbered line.
    Menus         Alt and the underlined letter opens a menu or runs a command:
                  Alt+F File, Alt+E Edit, Alt+N Function, Alt+S Sequence, Alt+A Axes,
                  Alt+V Vert, Alt+R Ray, Alt+P Plot Data, Alt+T Data Table,
                  Alt+U Features, Alt+B Subintervals, Alt+Y AreaType, Alt+Z Zeros,
                  Alt+C Calc, Alt+I Series, Alt+M MathSite, Alt+L Sliders,
                  Alt+G GrafyxHelp (only the commands of the current mode are shown).
                  F10 opens the first menu. In a menu, the underlined letter or the
                  arrow keys and Enter choose a command; Escape closes the menu.
    Draw          Enter or Alt+D draws the function; Escape stops a drawing (Cancel Draw).
    Dialogs       Tab moves from field to field, Enter is OK, Escape is Cancel.
    Other windows The listings, the series window and the data table have menus with
                  underlined letters too, and F10 opens their first menu. In the series
                  window Enter computes the sum.


SCREENSHOTS

You can also capture the screen with the system's own keys:
    Windows:  Windows key + Shift + S to pick an area; Print Screen for the whole screen.
    macOS:    Command + Shift + 4 for an area, Command + Shift + 3 for the whole screen.
    Linux:    Print Screen; with Alt for one window, with Shift for an area (on most
              desktops).


POLAR COORDINATES: graphs of r = f(t).

Here t stands for the angle theta, in radians, and the function gives the distance r
from the origin: r = 2*cos(3*t) is a rose with three petals, r = t a spiral. Set the
range of t under Edit | Domain; 0 to 2*p goes once around. The graphing area is square,
so circles look round. Ray draws a line from the origin at the angle you give.

PARAMETRIC EQUATIONS: curves x = x(t), y = y(t).

Type the two functions of t in the editor. x = cos(t), y = sin(t) for t from 0 to 2*p
is the unit circle; x = sin(a*t), y = sin(b*t) gives Lissajous figures.

PLOTTING A SET OF DATA POINTS

The data table holds up to five columns of numbers. Type them in, or load a text file
(.txt, .dat: numbers separated by spaces or tabs) or a comma-separated file (.csv), and
save your table as a text file. A cell may hold an expression such as sqrt(2); a cell
that is not a number shows nan and is left out. The table computes the mean, standard
deviation, median and mode of each column, and the least-squares line through two
columns with its correlation coefficient. The "Plot your data" button (Alt+P), or Plot
Data on the graph window, plots one column against another. Data Table shows the table
again; Features chooses the columns, the symbols and whether the points are joined.

INTEGRATING A FUNCTION

Enter f(x) and its limits of integration as the domain, then Draw. The program draws
the graph, shades the shapes it adds up and shows the approximate integral and area.
Area Type chooses the rule: left, right or midpoint rectangles, trapezoids or Simpson's
rule. Subintervals sets how many pieces the interval is cut into, up to 2000. Compare
the rules with few subintervals to see which one approaches the integral fastest.
)");
}

}  // namespace grafyx
