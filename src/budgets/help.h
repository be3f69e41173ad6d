#pragma once

#include "budgets/help_pages.h"
#include "core/kit/app.h"

namespace qv::help {

// One topic, page by page. It slides in from the right as soon as it is made, and removes itself when it has slid out.
class HelpPanel : public Group {
public:
    HelpPanel(Group& parent, App& app, HelpTopic topic);

    void slideClose();
    bool isClosing() const { return closing_; }

private:
    void showPage(Group& page, int pageNum) const;

    const Stores& p;
    Topic topic_;
    int pageTotal;
    Group& sheet_;
    bool closing_ = false;
};

// The panel behind a tip button, which the back key closes.
Node& create(App& myApp, Group& parent, HelpTopic topic);

}  // namespace qv::help
