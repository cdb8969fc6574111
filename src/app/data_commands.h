#pragma once

namespace grafyx {

struct EvalContext;
struct WorldWindow;
struct FunctionTexts;
struct Appearance;
struct DataChoices;
struct GraphGeometry;
class CommandConnection;
class ConfirmDialog;
class DataFileCommands;
struct DataTable;
class DataWindow;
class DrawSession;
class FunctionValuesWindow;
class GraphWindow;
class Interaction;
class PlotOptionsWindow;
class RegressionDialog;

// The data window's menu and button, the regression dialog and the graph window's data
// commands (Plot Data, Data Table, Features).
class DataCommands {
 public:
  // The parts of the state it works on.
  struct Parts {
    const EvalContext& variables;
    const WorldWindow& world;
    const FunctionTexts& texts;
    const Appearance& looks;
    DataChoices& data;
    const GraphGeometry& geometry;
  };

  struct Windows {
    DataWindow& data;
    ConfirmDialog& confirm;
    RegressionDialog& regression;
    PlotOptionsWindow& plotOptions;
    GraphWindow& graph;
    FunctionValuesWindow& functionValues;
  };
  // The data window's File menu is `files`'.
  DataCommands(const Parts& parts, Interaction& ui, DrawSession& session, DataTable& table,
               const Windows& windows, DataFileCommands& files)
      : variables_(parts.variables),
        world_(parts.world),
        texts_(parts.texts),
        looks_(parts.looks),
        data_(parts.data),
        geometry_(parts.geometry),
        ui_(ui),
        session_(session),
        table_(table),
        windows_(windows),
        files_(files) {}

  void Connect(const CommandConnection& connection);

  // The graph window's data commands.
  void OnDataTable();
  void OnFeatures();
  void OnPlotData();

  // The table commands and the statistics of the data window.
  void OnInsertRow();
  void OnDeleteRow();
  void OnAddColumn();
  void OnDeleteColumn();
  void OnDescriptive();
  void OnLinearRegression();
  // The regression dialog's Continue.
  void OnRegress();

  // The graph window's Exit: the data window and the regression dialog go.
  void CloseDataWindows();

 private:
  void ConnectDataWindow(const CommandConnection& connection);
  void ConnectGraphWindow(const CommandConnection& connection);

  const EvalContext& variables_;
  const WorldWindow& world_;
  const FunctionTexts& texts_;
  const Appearance& looks_;
  DataChoices& data_;
  const GraphGeometry& geometry_;
  Interaction& ui_;
  DrawSession& session_;
  DataTable& table_;
  Windows windows_;
  DataFileCommands& files_;
};

}  // namespace grafyx
