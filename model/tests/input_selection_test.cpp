#include "model/input_selection.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/input_model.h"

namespace orbex {
namespace {

using Selection = std::tuple<PlateCode, EdgeCode, EdgeCode, LoadCode>;

Selection Of(const PlateState& s) { return {s.PlateType, s.InnerEdge, s.OuterEdge, s.LoadType}; }

std::string Name(const Selection& s) {
    const auto [plate, inner, outer, load] = s;
    return std::to_string(static_cast<int>(plate)) + "/" + std::to_string(Index(inner)) + "/" +
           std::to_string(Index(outer)) + "/" + std::to_string(static_cast<int>(load));
}

// Every selection a user can reach from start-up by clicking enabled, visible options and the two
// plate-type menu items: a search over the window's own handlers, on the whole option state.
std::set<Selection> ReachableByClicks() {
    const auto key = [](const PlateState& plate, const InputSelection& selection) {
        std::string k = std::to_string(static_cast<int>(plate.PlateType)) + std::to_string(Index(plate.InnerEdge)) +
                        std::to_string(Index(plate.OuterEdge)) + std::to_string(static_cast<int>(plate.LoadType));
        for (int i = 0; i < kOptionCount; ++i) {
            const OptionState& o = selection.option(static_cast<Option>(i));
            k += std::to_string(o.selected * 4 + o.enabled * 2 + o.visible);
        }
        return k;
    };
    // The handlers hold the plate by reference, so each state is rebuilt by replaying its clicks.
    const auto replay = [](const std::vector<int>& steps, InputSelection& selection) {
        selection.StartUp();
        for (int step : steps) {
            if (step == -1)
                selection.ChooseAnnular();
            else if (step == -2)
                selection.ChooseSolid();
            else
                selection.Select(static_cast<Option>(step));
        }
    };
    std::set<std::string> visited;
    std::set<Selection> reached;
    std::deque<std::vector<int>> queue{{}};
    while (!queue.empty()) {
        const std::vector<int> steps = queue.front();
        queue.pop_front();
        PlateState plate;
        InputSelection selection(plate);
        replay(steps, selection);
        if (!visited.insert(key(plate, selection)).second) continue;
        reached.insert(Of(plate));
        EXPECT_NE(CurrentCase(plate), '\0') << Name(Of(plate));
        for (int next = -2; next < kOptionCount; ++next) {
            if (next >= 0) {
                const OptionState& o = selection.option(static_cast<Option>(next));
                if (!o.enabled || !o.visible) continue;
                // A solid plate hides the whole inner-edge panel.
                if (GroupOf(static_cast<Option>(next)) == OptionGroup::Inner && !selection.innerInputsVisible())
                    continue;
            }
            std::vector<int> more = steps;
            more.push_back(next);
            queue.push_back(std::move(more));
        }
    }
    return reached;
}

// The rules Calculate and the command line apply are the rules of the window's handlers.
TEST(InputSelection, ReachesExactlyTheSelectionsTheChecksAllow) {
    const std::set<Selection> clicked = ReachableByClicks();
    std::set<Selection> allowed;
    for (PlateCode plate : {ANNULAR, SOLID})
        for (EdgeCode inner : kEdgeCodes)
            for (EdgeCode outer : kEdgeCodes)
                for (LoadCode load : kLoadCodes) {
                    PlateState s;
                    s.PlateType = plate, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = load;
                    if (SelectionReachable(s, nullptr)) allowed.insert(Of(s));
                }
    for (const Selection& s : clicked) EXPECT_TRUE(allowed.count(s)) << "clicked but refused: " << Name(s);
    for (const Selection& s : allowed) EXPECT_TRUE(clicked.count(s)) << "allowed but no click reaches it: " << Name(s);
    EXPECT_EQ(allowed.size(), 84u);
}

}  // namespace
}  // namespace orbex
