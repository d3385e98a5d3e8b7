// Must not compile: PageSizeType is listed among the features without rules,
// so no rule body can be declared for it.
#include "constraints/constraints-private.h"

namespace constraints_detail {

void RunRules(RulesOf<tCDPageSizeType>, const SetterContext& ctx, const SetValues& values);

}  // namespace constraints_detail
