// The listener registry and the notification pass.
//
// Listeners are called in a fixed order of news: what became shown, enabled,
// changed, disabled, hidden; then every group listener once with what its
// fields heard. A listener may call a setter again: the nested call runs its
// own complete pass, and listeners registered meanwhile are only called from
// the next pass on.
#include <utility>

#include "settings/model/model-state.h"
#include "settings/rules/rules-ui-constraints.h"

// ---------------------------------------------------------------------------
// Registration.
// ---------------------------------------------------------------------------

bool PrinterDriverState::IsLive(void* target, ListenerFunction function, ListenerFunction member) const {
    // Asked at registration and again before each listener is called, since a target can start to
    // go away between the two.
    return target && (function || member) && !IsTargetGoing(target);
}

void PrinterDriverState::AddListener(SettingListener&& listener, const ListenerCallback& callback) {
    listener.target = callback.target;
    listener.function = callback.function;
    listener.member = callback.member;
    // The listener keeps its own clone, so the caller's data may end after registration. Without
    // data the handlers receive null.
    if (callback.data) listener.data.reset(callback.data->Clone());
    WatchListenerTarget(callback.target);
    if (listener.group) {
        groupListeners_.push_back(std::move(listener));
        return;
    }
    // The index stores positions in fieldListeners_, and size() is the position the new listener
    // is about to take, so this must come before the push_back. Erasing or reordering
    // fieldListeners_ would break these positions.
    fieldListenerIndex_[listener.field].push_back(fieldListeners_.size());
    fieldListeners_.push_back(std::move(listener));
}

void PrinterDriverState::ForgetListenerTarget(const void* target) {
    if (!target) return;
    // Entries are blanked, not erased: the index holds positions, and a running pass walks both
    // lists by number. A null target fails IsLive, so the entry is skipped from then on, and a
    // later window at the same address does not inherit its calls.
    for (std::vector<SettingListener>* listeners : {&fieldListeners_, &groupListeners_})
        for (SettingListener& listener : *listeners)
            if (listener.target == target) listener.target = nullptr;
}

void PrinterDriverState::AddFieldListener(const void* field, const ListenerCallback& callback) {
    if (!IsLive(callback.target, callback.function, callback.member)) return;
    SettingListener listener;
    listener.field = field;
    AddListener(std::move(listener), callback);
}

void PrinterDriverState::AddGroupListener(const std::vector<const void*>& fields, const ListenerCallback& callback) {
    if (!IsLive(callback.target, callback.function, callback.member)) return;
    SettingListener listener;
    listener.field = &EmptyCDTrait;
    listener.group = true;
    listener.fields = fields;
    AddListener(std::move(listener), callback);
}

void PrinterDriverState::AddGroupListenerForField(const void* field, const ListenerCallback& callback) {
    // Even with a single field this is a group listener: it is called on every pass, with
    // kSettingNoNews when the field has no news, where a field listener would hear nothing.
    AddGroupListener({field}, callback);
}

// ---------------------------------------------------------------------------
// The pass.
// ---------------------------------------------------------------------------

// Calls every live listener of field, in registration order, with bits and
// value. Only listeners registered before the call are reached.
void PrinterDriverState::NotifyField(const void* field, uint32_t bits, uint32_t value) {
    auto found = fieldListenerIndex_.find(field);
    if (found == fieldListenerIndex_.end()) return;
    // The count is fixed before the first call. If the first of two listeners registers a third
    // for this field, the loop still ends after the second.
    const std::size_t count = found->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out first: a handler may register listeners and move the lists.
        const SettingListener& listener = fieldListeners_[fieldListenerIndex_[field][i]];
        void* target = listener.target;
        ListenerFunction function = listener.function;
        ListenerFunction member = listener.member;
        PDVCallbackData* data = listener.data.get();
        // An earlier handler in this loop may have closed this target's window, so liveness is
        // checked just before the call.
        if (!IsLive(target, function, member)) continue;
        if (function) function(target, data, bits, value);
        if (member) member(target, data, bits, value);
    }
}

void PrinterDriverState::NotifyConstraints(const UIConstraintList& list, uint32_t wholeBit, uint32_t valueBit,
                                           std::unordered_map<const void*, uint32_t>& gathered) {
    for (const UIConstraint& entry : list) {
        if (entry.field == &EmptyCDTrait) continue;
        // An entry without values speaks for the whole feature. A disabled entry with values 2 and
        // 5 gives two calls, bits 16 with value 2 and bits 16 with value 5, but groups later see
        // only the combined bit 16, not which values.
        const bool whole = entry.values.empty();
        gathered[entry.field] |= whole ? wholeBit : valueBit;
        if (whole) {
            NotifyField(entry.field, wholeBit, 0);
            continue;
        }
        for (uint32_t value : entry.values) NotifyField(entry.field, valueBit, value);
    }
}

void PrinterDriverState::EvaluateRules(UIConstraintList& enabled, UIConstraintList& disabled,
                                       UIConstraintList& shown, UIConstraintList& hidden) {
    // The rules judge record_ as it stands, so a setter must store its new value before it calls
    // ApplyChangeList; the change list only names fields and carries no values to the rules.
    EvaluateUIConstraints(record_, OfferedUnits(), enabled, disabled, shown, hidden);
}

bool PrinterDriverState::IsValueDisabledInPass(const void* field, uint32_t value) const {
    // The last entry of passes_ is the innermost pass, so a handler inside a nested pass gets that
    // pass's answer. With no pass running the answer is false.
    return !passes_.empty() && ConstraintListHoldsValue(*passes_.back().disabled, field, value);
}

bool PrinterDriverState::IsAnyValueDisabledInPass(const void* field) const {
    return !passes_.empty() && ConstraintListHoldsAnyValue(*passes_.back().disabled, field);
}

bool PrinterDriverState::IsValueHiddenInPass(const void* field, uint32_t value) const {
    return !passes_.empty() && ConstraintListHoldsValue(*passes_.back().hidden, field, value);
}

// Runs one complete pass. The rules are evaluated in full each time, so fields outside the change
// list can also bring news, and an empty change list still reaches the group listeners.
void PrinterDriverState::ApplyChangeList(const ConstrainedChanges& changes) {
    // The page setup belongs to the print dialog: always shown disabled.
    UIConstraintList enabled, disabled, shown, hidden;
    for (const CDTrait* field : {static_cast<const CDTrait*>(&record_.PageSize),
                                 static_cast<const CDTrait*>(&record_.CustomPageSizeWidth),
                                 static_cast<const CDTrait*>(&record_.CustomPageSizeHeight),
                                 static_cast<const CDTrait*>(&record_.PageSizeType),
                                 static_cast<const CDTrait*>(&record_.PageSizeName),
                                 static_cast<const CDTrait*>(&record_.Orientation)})
        disabled.push_back({field, {}});
    EvaluateRules(enabled, disabled, shown, hidden);

    // Field listeners, in the order of news; they may ask what the pass
    // takes away later.
    std::unordered_map<const void*, uint32_t> gathered;
    // The entry points at lists local to this call, so it must be popped before they end. A setter
    // called by a handler pushes its own entry on top and pops it again, which brings this one
    // back.
    passes_.push_back({&disabled, &hidden});
    NotifyConstraints(shown, kSettingFeatureShown, kSettingValueShown, gathered);
    NotifyConstraints(enabled, kSettingFeatureEnabled, kSettingValueEnabled, gathered);
    for (const ConstrainedData& change : changes) {
        if (change.field == &EmptyCDTrait) continue;
        gathered[change.field] |= kSettingChanged;
        NotifyField(change.field, kSettingChanged, 0);
    }
    NotifyConstraints(disabled, kSettingFeatureDisabled, kSettingValueDisabled, gathered);
    NotifyConstraints(hidden, kSettingFeatureHidden, kSettingValueHidden, gathered);
    // The group listeners run after the pop, so the InPass questions asked from them are answered
    // by an enclosing pass, or with false when there is none.
    passes_.pop_back();

    // Group listeners, every one on every pass.
    const std::size_t count = groupListeners_.size();
    // Walked by position with a fixed count, because a handler may register a group listener and
    // so move the vector's elements.
    for (std::size_t i = 0; i < count; ++i) {
        const SettingListener& listener = groupListeners_[i];
        void* target = listener.target;
        ListenerFunction function = listener.function;
        ListenerFunction member = listener.member;
        PDVCallbackData* data = listener.data.get();
        if (listener.fields.empty() || !IsLive(target, function, member)) continue;
        uint32_t bits = 0;
        for (const void* field : listener.fields) {
            auto found = gathered.find(field);
            // The bits of all fields are merged. With one field changed and one of its values
            // disabled (1 + 16) and a second field silent (512 + 128), the listener hears 657. It
            // cannot tell from the bits which field had the news.
            bits |= (found != gathered.end() && found->second != 0) ? found->second : kSettingNoNews;
        }
        if (function) function(target, data, bits, 0);
        if (member) member(target, data, bits, 0);
    }
}
