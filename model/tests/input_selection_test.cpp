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

// The whole state of the window's options, check marks, shown inputs and load caption.
std::string Key(const PlateState& plate, const InputSelection& selection) {
    std::string k = std::to_string(static_cast<int>(plate.PlateType)) + std::to_string(Index(plate.InnerEdge)) +
                    std::to_string(Index(plate.OuterEdge)) + std::to_string(static_cast<int>(plate.LoadType));
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionState& o = selection.option(static_cast<Option>(i));
        k += std::to_string(o.selected * 4 + o.enabled * 2 + o.visible);
    }
    k += std::to_string(selection.annularChecked() * 8 + selection.solidChecked() * 4 +
                        selection.innerInputsVisible() * 2 + selection.eccentricityVisible());
    return k + selection.loadCaption().caption + selection.loadCaption().unit;
}

struct ClickSearch {
    std::set<Selection> reached;    // the plate codes
    std::set<std::string> visited;  // the whole window state (Key)
};

// Every selection a user can reach from start-up by clicking enabled, visible options and the two
// plate-type menu items: a search over the window's own handlers, on the whole option state; on a foundation
// when foundation is set.
ClickSearch ReachableByClicks(bool foundation = false) {
    // The handlers hold the plate by reference, so each state is rebuilt by replaying its clicks.
    const auto replay = [foundation](const std::vector<int>& steps, InputSelection& selection) {
        selection.SetFoundation(foundation);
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
    ClickSearch search;
    std::deque<std::vector<int>> queue{{}};
    while (!queue.empty()) {
        const std::vector<int> steps = queue.front();
        queue.pop_front();
        PlateState plate;
        InputSelection selection(plate);
        replay(steps, selection);
        if (!search.visited.insert(Key(plate, selection)).second) continue;
        search.reached.insert(Of(plate));
        if (!foundation) {
            EXPECT_NE(CaseLetter(plate), '\0') << Name(Of(plate));
        }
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
    return search;
}

std::set<Selection> Allowed(bool foundation) {
    std::set<Selection> allowed;
    for (PlateCode plate : {ANNULAR, SOLID})
        for (EdgeCode inner : kEdgeCodes)
            for (EdgeCode outer : kEdgeCodes)
                for (LoadCode load : kLoadCodes) {
                    PlateState s;
                    s.PlateType = plate, s.InnerEdge = inner, s.OuterEdge = outer, s.LoadType = load;
                    if (foundation) s.foundation = 1;
                    if (SelectionReachable(s, nullptr)) allowed.insert(Of(s));
                }
    return allowed;
}

// The rules Calculate and the command line apply are the rules of the window's handlers, with a foundation
// and without.
TEST(InputSelection, ReachesExactlyTheSelectionsTheChecksAllow) {
    for (const auto& [foundation, count] : {std::pair{false, 84u}, std::pair{true, 16u * 7 + 4 * 7}}) {
        const std::set<Selection> clicked = ReachableByClicks(foundation).reached;
        const std::set<Selection> allowed = Allowed(foundation);
        for (const Selection& s : clicked)
            EXPECT_TRUE(allowed.count(s)) << "clicked but refused: " << Name(s) << " foundation " << foundation;
        for (const Selection& s : allowed)
            EXPECT_TRUE(clicked.count(s))
                << "allowed but no click reaches it: " << Name(s) << " foundation " << foundation;
        EXPECT_EQ(allowed.size(), count) << "foundation " << foundation;
    }
}

// Taking the foundation off leaves a state the clicks reach without one, the codes kept where those rules
// allow them.
TEST(InputSelection, TakingTheFoundationOffReturnsToTheClassicalPairs) {
    const ClickSearch classical = ReachableByClicks();
    for (const Selection& wanted : ReachableByClicks(true).reached) {
        const auto [type, inner, outer, load] = wanted;
        PlateState plate;
        InputSelection selection(plate);
        selection.SetFoundation(true);
        selection.Restore(type, inner, outer, load);
        ASSERT_EQ(Of(plate), wanted) << Name(wanted);
        selection.SetFoundation(false);
        EXPECT_TRUE(classical.visited.count(Key(plate, selection))) << "no click leaves this state: " << Name(wanted);
        if (classical.reached.count(wanted)) {
            EXPECT_EQ(Of(plate), wanted) << Name(wanted);
        }
        EXPECT_EQ(std::get<3>(Of(plate)), load) << "the load stays: " << Name(wanted);
    }
}

// Opening a plate file restores its selection: whatever the window showed before, it then shows the
// state that clicks from start-up lead to, with the file's codes.
TEST(InputSelection, RestoreLeavesAStateTheClicksReach) {
    const ClickSearch search = ReachableByClicks();
    const std::vector<std::vector<Option>> before{{},
                                                  {Option::ISimple, Option::OGuided},
                                                  {Option::VertDeformation, Option::OFixed},
                                                  {Option::Mom, Option::IGuided}};
    for (const Selection& wanted : search.reached) {
        const auto [type, inner, outer, load] = wanted;
        std::set<std::string> states;
        for (const std::vector<Option>& clicks : before) {
            for (bool solid : {false, true}) {
                PlateState plate;
                InputSelection selection(plate);
                selection.StartUp();
                for (Option o : clicks) selection.Select(o);
                if (solid) selection.ChooseSolid();
                selection.Restore(type, inner, outer, load);
                EXPECT_EQ(Of(plate), wanted) << Name(wanted);
                states.insert(Key(plate, selection));
            }
        }
        EXPECT_EQ(states.size(), 1u) << "the state depends on what came before: " << Name(wanted);
        EXPECT_TRUE(search.visited.count(*states.begin())) << "no click leaves this state: " << Name(wanted);
    }
}

}  // namespace
}  // namespace orbex
