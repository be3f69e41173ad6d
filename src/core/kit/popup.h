// The dialogs. They stand above everything else and take every tap.
#pragma once

#include "core/kit/back_hooks.h"
#include "core/kit/curtain.h"

namespace qv {

// Closed by a tap anywhere or the back key. Its actions run when it is gone, so they may show the next dialog.
struct Message {
    Size size;
    std::string text;
    Action onClose;
    Action onBack;             // for the rare box whose back key does not do what a tap does
    std::vector<Node*> hides;  // while it is up
};

// Closed by either button; the back key counts as the second.
struct Question {
    Size size;
    std::string text;
    std::string secondLabel;
    Action onYes;
    Action onSecond;
    std::vector<Node*> hides;
};

class Popup {
public:
    Popup(Group& layer, BackHooks& doNext)
        : layer_(layer.add<Group>()), noticeLayer_(layer.add<Group>(kCenter)), doNext_(doNext) {}

    // A dialog goes with its owner, and replaces the one of its kind that is up.
    void show(Node& owner, Message message);
    void show(Node& owner, Question question);

    // A message of the app's own. It belongs to no screen, and stays above whatever comes up after it.
    void showNotice(Size size, const std::string& text);
    // False when none is up.
    bool closeNotice();

private:
    struct Dialog {
        Ref<Group> group;
        Curtain curtain;

        void close();
        // An action that closes the dialog and then does `next`.
        Action closeThen(Action next);
    };

    Group& open(Dialog& dialog, Node& owner, const std::vector<Node*>& hides);

    Group& layer_;
    Group& noticeLayer_;
    BackHooks& doNext_;
    Dialog OK, YesNo;
};

}  // namespace qv
