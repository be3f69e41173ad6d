/*
 * Checks startturn::turnOrder, which draws a rule and ranks the six stores by the field that rule
 * looks at, and playOrder, which lists the store numbers in order of play. The drawOrder helper
 * loads the dice and runs both, so a test picks its rule through a single draw. The level and the
 * player's rank in cash can replace the drawn rule, and TODR holds the one in force.
 */
#include "core/rules/turn_order.h"

#include "core/rules/identity.h"
#include "core/rules/ranking.h"
#include "core/rules/rules_test.h"

namespace qv {
namespace {

using enum Level;
using enum TurnRule;

class TurnOrder : public test::RulesTest {
protected:
    // The tie-breakers favour the higher store number, and growth potential the lower.
    std::array<int, 6> drawOrder(TurnRule rule) {
        // The thirteenth number picks the rule, so the twelve before it must all be used up by
        // then; one draw more or less would select another rule.
        roll({1, 2, 3, 4, 5, 6, /* of the cash ranking */ 6, 5, 4, 3, 2, 1, code(rule), 100, 99, 98, 97, 96, 1});
        // The second argument is the wholesale spending of stores 1 to 6: under that rule store 3
        // with 60 goes first and store 2 with 10 last.
        startturn::turnOrder(game, {{40, 10, 60, 30, 20, 50}});
        return startturn::playOrder(game.p).items;
    }
};

TEST_F(TurnOrder, EachRuleLooksAtItsOwnField) {
    struct Case {
        TurnRule rule;
        std::string label;
        std::array<int, 6> order;
    };
    const Case cases[] = {
        {GrowthPotential, "Growth Potential", {1, 2, 3, 4, 5, 6}},
        {WholesaleSpending, "Wholesale Spending", {3, 6, 1, 4, 5, 2}},
        {StoreImage, "Store Image", {6, 1, 3, 2, 4, 5}},
        {Wealthiest, "Wealthiest", {4, 6, 1, 3, 2, 5}},
        {Advertising, "Advertising", {5, 1, 4, 2, 6, 3}},
        {Reputation, "Reputation", {3, 6, 1, 5, 2, 4}},
        {PublicService, "Public Service", {5, 3, 6, 1, 4, 2}},
        {EmployeeMorale, "Employee Morale", {5, 2, 6, 1, 4, 3}},
        {StoreSize, "Store Size", {4, 1, 2, 6, 3, 5}},
        {Maintenance, "Maintenance", {2, 4, 1, 5, 3, 6}},
        {EmployeeSalary, "Employee Salary", {1, 5, 3, 4, 2, 6}},
    };
    for (const Case& c : cases) {
        resume();
        EXPECT_EQ(drawOrder(c.rule), c.order) << c.label;
        EXPECT_EQ(turnRuleLabel(g.TODR), c.label);
    }
}

TEST_F(TurnOrder, AHardGameDeniesALeadingPlayerTheRulesThatFavourIt) {
    struct Case {
        Level level;
        TurnRule drawn, used;
    };
    // Master leaves Advertising alone and Intermediate leaves Wealthiest alone, so both the level
    // and the rule decide whether there is a replacement.
    const Case cases[] = {
        {Expert, GrowthPotential, EmployeeMorale}, {Expert, Wealthiest, Maintenance},
        {Master, StoreSize, EmployeeSalary},       {Master, Advertising, Advertising},
        {Intermediate, Wealthiest, Wealthiest},
    };
    for (const Case& c : cases) {
        resume();
        g.LV = c.level;
        // Without this cash the player would be third, as in the Wealthiest row of the test above.
        player.CN = 3'000'000;  // second
        drawOrder(c.drawn);
        EXPECT_EQ(g.TODR, c.used);
    }
}

}  // namespace
}  // namespace qv
