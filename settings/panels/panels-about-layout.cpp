// The About page's layout decisions.
#include "settings/panels/panels-about-layout.h"

#include <algorithm>
#include <cstdint>

#include "record/record-ticket.h"

std::string AboutVersionText(const std::string& mark) {
    std::string text = std::string("2.0.") + kTicketVersion;
    if (!mark.empty()) text += " / " + mark;
    return text;
}

int ScaledLogoHeight(int logoWidth, int logoHeight, int width) {
    if (logoWidth <= 0) return logoHeight;
    const int64_t scaled = static_cast<int64_t>(logoHeight) * width;
    // Adding half the divisor rounds to nearest in whole numbers. A 300 by 101 logo drawn 450 wide
    // gives (90900 + 300) / 600 = 152, for an exact 151.5.
    return static_cast<int>((2 * scaled + logoWidth) / (2 * static_cast<int64_t>(logoWidth)));
}

int AboutBandTop(const std::vector<LabelBox>& labels) {
    if (labels.empty()) return 0;
    int top = labels.front().top - labels.front().height;
    // Heights are subtracted before comparing, so a lower label can win: top 105 less 20 beats top
    // 100 less 10.
    for (const LabelBox& label : labels) top = std::min(top, label.top - label.height);
    return top;
}
