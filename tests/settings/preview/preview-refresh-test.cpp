// Refresh listeners of previews: a pass that changes a key field repaints
// the preview, one that changes another field does not.
#include <gtest/gtest.h>

#include "record-support.h"
#include "settings-support.h"
#include "settings/preview/preview-refresh.h"

namespace {

int repaints = 0;

void CountRepaint(void* /*target*/, PDVCallbackData* /*data*/, uint32_t bits, uint32_t /*value*/) {
    if (PreviewNeedsRepaint(bits)) ++repaints;
}

}  // namespace

TEST(PreviewRefresh, RepaintsOnlyWhenAKeyFieldChanges) {
    settings_test::FreshConfig();
    settings_test::FakePrinter printer;
    settings_test::TestState state{printer};
    int window = 0;
    AddPreviewRefreshListener(state, CollectCollatePreviewFields, &window, CountRepaint);

    repaints = 0;
    state.ApplyChangeList({});
    EXPECT_EQ(repaints, 0) << "a pass without changes";
    ConstrainedChanges staple;
    staple.push_back({&state.CoreData().Staple});
    state.ApplyChangeList(staple);
    EXPECT_EQ(repaints, 0) << "a field the collate picture does not show";
    ConstrainedChanges collate;
    collate.push_back({&state.CoreData().Collate});
    state.ApplyChangeList(collate);
    EXPECT_EQ(repaints, 1);
}
