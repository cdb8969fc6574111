#include "graph/draw_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "graph/tracer.h"
#include "state/app_state.h"
#include "state/draw_flow.h"
#include "trace_host_fixture.h"

namespace grafyx {
namespace {

// Only the drawing session writes the flags; everyone else reads them.
static_assert(!std::is_assignable_v<DrawFlag<bool>&, bool>);
static_assert(!std::is_assignable_v<DrawFlag<std::int32_t>&, std::int32_t>);

class Session : public ::testing::Test {
 protected:
  DrawFlow flow;
  DrawSession session{flow};
  RecordingTraceHost host{10, 10};
};

TEST_F(Session, AScopeRaisesTheFlagsOfItsKindAndItsEndLowersThem) {
  struct Case {
    DrawKind kind;
    bool sweep;
  };
  for (const Case& c : {Case{DrawKind::Trace, false}, Case{DrawKind::DataPlot, false},
                        Case{DrawKind::SliderSweep, true}}) {
    {
      DrawSession::Scope scope = session.Begin(c.kind);
      EXPECT_TRUE(flow.drawing);
      EXPECT_EQ(flow.sliderRedraw, c.sweep);
      scope.End();
      EXPECT_FALSE(flow.drawing) << "End lowers the flags at once";
      EXPECT_FALSE(flow.sliderRedraw);
    }
    { const DrawSession::Scope scope = session.Begin(c.kind); }
    EXPECT_FALSE(flow.drawing) << "the scope's end lowers them however it ends";
    EXPECT_FALSE(flow.sliderRedraw);
  }
}

TEST_F(Session, ContinueLetsEventsRunAndSaysNoOnceAStopIsAsked) {
  const DrawSession::Scope tracing = session.Begin(DrawKind::Trace);
  host.onPump = [this](int pump) {
    if (pump == 3) session.RequestStop();
  };
  EXPECT_TRUE(session.Continue(host));
  EXPECT_TRUE(session.Continue(host));
  EXPECT_FALSE(session.Continue(host));
  EXPECT_EQ(host.pumps, 3);
  EXPECT_FALSE(flow.drawing);
}

// A data plot that sees a stop ends with `drawing` still set; the scope around the plot
// lowers it.
TEST_F(Session, AStoppedDataPlotLeavesTheFlagToTheScopeAroundIt) {
  {
    const DrawSession::Scope around = session.Begin(DrawKind::DataPlot);
    {
      const DrawSession::Scope plot = session.Begin(DrawKind::DataPlot);
      session.RequestStop();
      EXPECT_FALSE(session.Continue(host));
      EXPECT_TRUE(flow.drawing);
    }
    EXPECT_TRUE(flow.drawing) << "the stopped plot's end leaves it set";
  }
  EXPECT_FALSE(flow.drawing);
}

// Cancel Draw turns `drawing` over: clicked while a curve is traced, the trace stops at
// its next step, with the listing as far as it got; a second click before that step
// takes the first back and the curve is traced to its end.
TEST_F(Session, CancelDrawStopsATraceAtItsNextStepUnlessClickedAgain) {
  AppState s;
  s.funcText = "x";  // -5 .. 5 by 0.1: 101 points
  session.SetPace(0);
  for (const int clicks : {1, 2}) {
    RecordingTraceHost traced{600, 400};
    traced.onPump = [this, clicks](int pump) {
      if (pump != 3) return;
      for (int i = 0; i < clicks; ++i) session.ToggleByCancelButton();
    };
    {
      const DrawSession::Scope tracing = session.Begin(DrawKind::Trace);
      TraceRectangular(TracePartsOf(s), session, traced);
    }
    if (clicks == 1) {
      EXPECT_EQ(traced.pumps, 3) << "no step after the click";
      EXPECT_EQ(traced.rows.size(), 3u);
      EXPECT_FALSE(traced.hidden) << "a stopped trace leaves its listing on show";
    } else {
      EXPECT_EQ(traced.rows.size(), 101u) << "the second click takes the first back";
      EXPECT_TRUE(traced.hidden);
    }
    EXPECT_FALSE(flow.drawing) << clicks << " click(s): the drawing is over";
  }
}

TEST_F(Session, ACommandDuringADrawingStopsItAndRunsOnceItHasUnwound) {
  std::vector<std::string> ran;
  session.RunOrDefer([&ran] { ran.push_back("idle"); });
  EXPECT_EQ(ran, std::vector<std::string>{"idle"}) << "no drawing: it runs at once";

  {
    DrawSession::Scope tracing = session.Begin(DrawKind::Trace);
    session.RunOrDefer([&ran] { ran.push_back("kept"); });
    EXPECT_FALSE(flow.drawing) << "the drawing stops";
    tracing.End();
    EXPECT_EQ(ran.size(), 1u) << "the command waits for the scope's end";
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"idle", "kept"})) << "it runs as the scope ends";
  { const DrawSession::Scope next = session.Begin(DrawKind::Trace); }
  EXPECT_EQ(ran.size(), 2u) << "it runs once";
}

// The command waits for the drawing that started it all: a data plot inside the plot
// command, or the trace inside a slider's step, ends first.
TEST_F(Session, AKeptCommandWaitsForTheOutermostScope) {
  std::vector<std::string> ran;
  for (const DrawKind inner : {DrawKind::DataPlot, DrawKind::Trace}) {
    {
      const DrawSession::Scope around = session.Begin(DrawKind::DataPlot);
      {
        const DrawSession::Scope plot = session.Begin(inner);
        session.RunOrDefer([&ran] { ran.push_back("kept"); });
        EXPECT_FALSE(session.Continue(host));
      }
      EXPECT_TRUE(ran.empty()) << "not at the inner scope's end";
    }
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
    ran.clear();
  }

  // A drawing started after the outer scope's End, while it still lives, is the
  // outermost one running: its end runs the command.
  DrawSession::Scope ended = session.Begin(DrawKind::DataPlot);
  ended.End();
  {
    const DrawSession::Scope drawing = session.Begin(DrawKind::Trace);
    session.RunOrDefer([&ran] { ran.push_back("after"); });
  }
  EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

// A drawing abandoned on an error drops the command kept meanwhile; the next drawing's
// end does not run it either.
TEST_F(Session, ADrawingAbandonedOnAnErrorDropsTheKeptCommand) {
  std::vector<std::string> ran;
  EXPECT_THROW(
      {
        const DrawSession::Scope tracing = session.Begin(DrawKind::Trace);
        session.RunOrDefer([&ran] { ran.push_back("dropped"); });
        throw std::runtime_error("arithmetic");
      },
      std::runtime_error);
  EXPECT_FALSE(flow.drawing);
  { const DrawSession::Scope next = session.Begin(DrawKind::Trace); }
  EXPECT_TRUE(ran.empty());

  // A kept command that fails goes to the command boundary around the drawing.
  EXPECT_THROW(
      {
        const DrawSession::Scope tracing = session.Begin(DrawKind::Trace);
        session.RunOrDefer([] { throw std::runtime_error("kept"); });
      },
      std::runtime_error);
  EXPECT_FALSE(flow.drawing);
}

TEST_F(Session, ThePauseFollowsThePaceUnlessAScopeDrawsAtAnother) {
  EXPECT_EQ(flow.drawDelay, DrawFlow::kDefaultDelay);
  session.SetPace(80);
  EXPECT_EQ(flow.drawDelay, 80);
  {
    const DrawSession::PaceOverride atOnce = session.OverridePace(0);
    EXPECT_EQ(flow.drawDelay, 0);
    {
      const DrawSession::PaceOverride inner = session.OverridePace(5);
      session.SetPace(40);
      EXPECT_EQ(flow.drawDelay, 5) << "the pace set meanwhile waits for the overrides to end";
    }
    EXPECT_EQ(flow.drawDelay, 0);
  }
  EXPECT_EQ(flow.drawDelay, 40);
  session.Pause(host);
  EXPECT_EQ(host.waits, 1);
}

}  // namespace
}  // namespace grafyx
