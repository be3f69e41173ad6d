#pragma once

#include "budgets/levels.h"
#include "core/kit/town_screen.h"

namespace qv {

struct ManagementOptions {
    const char* titlePicture;
    const char* portrait;
    HelpTopic topic;
    bool showsBankLine = true;
};

// The frame of the five budget screens: somebody on the left, lines and buttons on the right.
class ManagementScreen : public TownScreen {
public:
    ManagementScreen(Group& parent, App& app, const ManagementOptions& options);

protected:
    static constexpr double kLeft = 228;  // of the lines

    storeRecord& store;
    Group& content;
    bool budgetChanged = false;  // opening the choice dialog is enough for the tutorial

    // Adds the screen's own lines and buttons to `content`, from the records as they stand.
    virtual void fill() = 0;
    void refresh();

    void addLine(double y, const std::string& text, double right = 466);
    void addCaption(const std::string& text);
    LabelButton& addAction(double y, const char* label, Action onRelease);
    // The button under all the lines, which stands where the tip prompt does.
    void addLastAction(double y, const char* label, Action onRelease);

    // Lets the player set `field` to one of five levels.
    void choose(int& field, const Levels& levels, double labelSize = fontsize + 8);
    void tell(Size size, const char* text);

    void willShow() final;
    // The first game's prompt, which most screens show in its first week.
    virtual void prompt();
    void showTipPrompt();

private:
    bool showsBankLine_;
    Ref<LabelButton> lastAction_;
};

}  // namespace qv
