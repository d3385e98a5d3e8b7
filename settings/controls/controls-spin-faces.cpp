/*
 * Keeps a short list of drawn faces, ordered from oldest to newest, and finds the list a window
 * should share. Looks match only when all four of their values are equal.
 */
#include "settings/controls/controls-spin-faces.h"

#include <algorithm>

#include <wx/window.h>

bool SpinFaceStale(const std::optional<SpinFaceLook>& drawn, const SpinFaceLook& now) {
    return !drawn || drawn->width != now.width || drawn->height != now.height || drawn->enabled != now.enabled ||
           drawn->background != now.background;
}

std::shared_ptr<cairo_surface_t> SpinFaceCache::Find(const SpinFaceLook& look) const {
    for (const Entry& entry : entries_)
        if (!SpinFaceStale(entry.look, look)) return entry.face;
    return nullptr;
}

void SpinFaceCache::Keep(const SpinFaceLook& look, std::shared_ptr<cairo_surface_t> face) {
    // Removing an equal look before the size check means that replacing one of eight faces does
    // not push out another.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&look](const Entry& entry) { return !SpinFaceStale(entry.look, look); }),
                   entries_.end());
    if (entries_.size() >= kMaxFaces) entries_.erase(entries_.begin());
    entries_.push_back(Entry{look, std::move(face)});
}

SpinFaceCache* FindSpinFaces(wxWindow* window) {
    SpinFaceCache* found = nullptr;
    for (wxWindow* w = window ? window->GetParent() : nullptr; w; w = w->GetParent()) {
        // A later, outer owner overwrites a nearer one. The walk ends at the first top-level
        // window, which is itself still considered.
        if (auto* owner = dynamic_cast<SpinFaceOwner*>(w)) found = &owner->SpinFaces();
        if (w->IsTopLevel()) break;
    }
    return found;
}
