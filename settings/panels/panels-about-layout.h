// What the About page decides without drawing: its version text, the size
// of the enlarged logo and where the white band behind the bottom lines
// begins.
#pragma once

#include <string>
#include <vector>

// The program's version ("2.0." and the record layout's version), then
// " / " and mark (the text table's language and revision mark) unless mark
// is empty. UTF-8.
std::string AboutVersionText(const std::string& mark);

// The height of a logo of logoWidth by logoHeight drawn width wide, aspect
// kept, rounded to the nearest pixel (halves up); logoHeight for a logo
// without width.
int ScaledLogoHeight(int logoWidth, int logoHeight, int width);

// A label's top edge and height in the picture's coordinates.
struct LabelBox {
    int top;
    int height;
};

// The top of the band behind the labels: the smallest top edge less the
// label's own height, so the band reaches one line above the highest label.
// 0 without labels.
int AboutBandTop(const std::vector<LabelBox>& labels);
