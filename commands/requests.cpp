/*
 * Looks up the kHistory constant of the request type held; a type without one does not compile.
 */
#include "commands/requests.h"

namespace betcalc {

HistoryUse HistoryUseOf(const Request& request) {
    return std::visit(
        [](const auto& each) { return std::remove_cvref_t<decltype(each)>::kHistory; }, request);
}

}  // namespace betcalc
