// Every rule body's declaration, for the one file that instantiates the
// setters. A body defined but not declared here would be silently replaced
// by the empty default.
#pragma once

#include "constraints/constraints-private.h"

namespace constraints_detail {

// Bodies of the setters without rule tables (constraints-setters.cpp).
template <>
void RunRules<tCDCustomPageSizeWidth>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDTargetPaperSize>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDPageSize>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedAuto>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray1>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray2>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray3>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray4>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray5>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray6>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray7>(const SetterContext&, const SetValues&);
template <>
void RunRules<tCDMediaPrepunchedTray8>(const SetterContext&, const SetValues&);

}  // namespace constraints_detail

#include "constraints/constraints-check-rules-private.h"
#include "constraints/constraints-cover-rules-private.h"
#include "constraints/constraints-fold-rules-private.h"
#include "constraints/constraints-layout-rules-private.h"
#include "constraints/constraints-media-rules-private.h"
#include "constraints/constraints-output-rules-private.h"
#include "constraints/constraints-perfect-bind-rules-private.h"
#include "constraints/constraints-staple-rules-private.h"
