// Beside panels-gui-support.h, what the window tests of the pages with
// finishing units share: a page opened under a unit configuration and a
// count of the paints each picture receives.
#pragma once

#include <cstring>
#include <map>
#include <string>

#include <wx/event.h>

#include "constraints/constraints-setters.h"
#include "panels-gui-support.h"
#include "record-support.h"
#include "record/record-layout.h"

namespace panels_test {

// Unit configurations that the printer accepts: paper sources, multi
// folder, stacker, saddle stitcher, binder, stapler, multi-hole punch, post
// inserter.
struct Units {
    uint8_t paperSources, folder, stacker, saddleStitcher, binder, stapler, punch, postInserter;
};
constexpr Units kNoUnits{0, 0, 0, 0, 0, 0, 0, 0};
constexpr Units kFolderAndSaddleStitcher{4, 1, 0, 1, 0, 1, 0, 1};
constexpr Units kFolderWithoutSaddleStitcher{4, 1, 0, 0, 0, 1, 0, 1};

// Installs the units one by one through the application's setters, as the
// options page does; a failure when the printer's combination check moved
// any of them.
inline void InstallUnits(PrinterDriverApp& app, const Units& u) {
    app.SetInstallablePaperSources(u.paperSources);
    app.SetInstallableMultiFolder(u.folder);
    app.SetInstallableStacker(u.stacker);
    app.SetInstallableSaddleStitcher(u.saddleStitcher);
    app.SetInstallableBinder(u.binder);
    app.SetInstallableStapler(u.stapler);
    app.SetInstallableMultiHolePunch(u.punch);
    app.SetInstallablePostInserter(u.postInserter);
    const PDInstallableOptions& got = app.InstalledUnits();
    const Units installed{got.PaperSources, got.MultiFolder, got.Stacker,        got.SaddleStitcher,
                          got.Binder,       got.Stapler,     got.MultiHolePunch, got.PostInserter};
    ASSERT_EQ(std::memcmp(&installed, &u, sizeof u), 0) << "a combination the printer refuses";
}

// Page P shown through its button after the units were installed and the
// record set as a case gives it (bound at the page's first showing), and
// its windows by name.
template <class P>
struct UnitsPageTest : PageFixture {
    P* page = nullptr;

    void Open(const Units& units, const PDCoreData& settings = MetricDefaults()) {
        ASSERT_NO_FATAL_FAILURE(InstallUnits(app, units));
        SetRecordAsGiven(settings);
        page = ShowPage<P>();
        ASSERT_TRUE(page);
        Settle(300);
    }
    template <class W = wxWindow>
    W* Get(const char* name) {
        return Find<W>(page, name);
    }

    // The record as given, unverified (a case may hold an out-of-range
    // value), every feature reported: the page stays from an earlier test
    // of the program, bound, and its controls must follow.
    void SetRecordAsGiven(const PDCoreData& settings) {
        record = settings;
        ConstrainedChanges changes;
        PDForEachFeature([&](auto tag) {
            using T = typename decltype(tag)::type;
            changes.push_back({&T::In(record)});
        });
        app.ApplyChangeList(changes);
    }
};

// Counts the paints of windows; each paint goes on to the page's handler.
// The windows outlive a test (the dialog stays for the whole program), so
// the counter unbinds itself when it goes.
class PaintCounter {
public:
    PaintCounter() = default;
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    ~PaintCounter() {
        for (const auto& watched : names_) watched.first->Unbind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
    }

    void Watch(wxWindow* window, const std::string& name) {
        ASSERT_TRUE(window) << name;
        if (!names_.count(window)) window->Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this);
        names_[window] = name;
        counts_[name] = 0;
    }
    // Lets pending paints arrive, then the counts since the last Reset.
    std::map<std::string, int> Counts() {
        Settle(300);
        return counts_;
    }
    void Reset() {
        Settle(300);
        for (auto& entry : counts_) entry.second = 0;
    }

private:
    void OnPaint(wxPaintEvent& e) {
        const auto watched = names_.find(static_cast<wxWindow*>(e.GetEventObject()));
        if (watched != names_.end()) ++counts_[watched->second];
        e.Skip();
    }

    std::map<wxWindow*, std::string> names_;
    std::map<std::string, int> counts_;
};

}  // namespace panels_test
