#pragma once

#include <vector>

#include "core/kit/help_topic.h"

namespace qv::help {

// One to three blocks of text.
using Page = std::vector<const char*>;

struct Topic {
    const char* title;
    std::vector<Page> pages;
    const char* homeScene = "";  // opened on this screen, it ends with a page on the week's turn order
};

Topic pagesOf(HelpTopic topic);

}  // namespace qv::help
