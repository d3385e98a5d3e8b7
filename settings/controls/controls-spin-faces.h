// The drawn faces of the spin controls' up/down buttons, kept once per look
// and shared by every spin control under one owner (a settings page): the
// native buttons are slow to draw and the controls of a page mostly look
// alike, so a page's first showing draws each look once, not once per
// control.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/window.h>

typedef struct _cairo_surface cairo_surface_t;

// What the up/down button's face shows: its size, whether it is enabled
// and the background it stands on (0xRRGGBB).
struct SpinFaceLook {
    int width = 0;
    int height = 0;
    bool enabled = true;
    uint32_t background = 0;
};

// Whether a face drawn for drawn (none yet: nullopt) must be drawn again to
// show now.
bool SpinFaceStale(const std::optional<SpinFaceLook>& drawn, const SpinFaceLook& now);

// A few drawn faces, each for its look; the oldest goes when a new look
// would exceed the limit.
class SpinFaceCache {
public:
    // The face drawn for look; null when none is kept.
    std::shared_ptr<cairo_surface_t> Find(const SpinFaceLook& look) const;
    // Keeps face as the one drawn for look, replacing one kept for it.
    void Keep(const SpinFaceLook& look, std::shared_ptr<cairo_surface_t> face);
    // The buttons' default colours and font, asked of the toolkit by the
    // first button that needs them (none yet: nullopt); the buttons alike
    // share them, as they share their faces.
    std::optional<wxVisualAttributes>& Attributes() { return attributes_; }
    // Forgets every face and the attributes (the system's colours or theme
    // changed).
    void Clear() {
        entries_.clear();
        attributes_.reset();
    }

private:
    static constexpr std::size_t kMaxFaces = 8;
    struct Entry {
        SpinFaceLook look;
        std::shared_ptr<cairo_surface_t> face;
    };
    std::vector<Entry> entries_;
    std::optional<wxVisualAttributes> attributes_;
};

// A window whose spin controls share their faces.
class SpinFaceOwner {
public:
    virtual SpinFaceCache& SpinFaces() = 0;

protected:
    ~SpinFaceOwner() = default;
};

// The faces of the outermost owner among window's parents (so that the
// spin controls of a page and of its inner panels share them); null when
// no parent owns any.
SpinFaceCache* FindSpinFaces(wxWindow* window);
