// The four forms' commands: a form's query, `compound 7 3`, and every outcome of a form's bet,
// `outcomes compound 7 3`, each argument read as the form's window reads its box.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

// `words` start with the form's name.
RequestRead ReadFormRequest(std::span<const std::string_view> words, const Options& options);
RequestRead ReadFormOutcomesRequest(std::span<const std::string_view> words,
                                    const Options& options);

Outcome Answer(const FormRequest& request);
// Without a history the answer goes without the expected return.
Outcome Answer(const FormOutcomesRequest& request, const bet::DrawHistory* history);

}  // namespace betcalc
