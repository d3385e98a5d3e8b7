// Must not compile: Fold has rules, but no rule header declares its body
// here, as when a body is defined in a rule file but not declared.
#include "constraints/constraints-private.h"

template void constraints_detail::RunRulesOf<tCDFold>(const constraints_detail::SetterContext&,
                                                      const constraints_detail::SetValues&);
