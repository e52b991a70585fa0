#include "text_output.h"

#include "class_keys.h"

namespace betcalc {

void WriteText(std::ostream& out, const Report& report, bool withClasses) {
    for (const auto& [key, value] : report.values) {
        out << key << '\t' << value << '\n';
    }
    if (!withClasses) {
        return;
    }
    for (const ClassTable& table : report.classes) {
        const std::string prefix = table.cell.empty() ? "classes." : "classes." + table.cell + ".";
        ForEachClass(table.counts, [&](const std::string& name, int32_t count) {
            out << prefix << name << '\t' << count << '\n';
        });
    }
}

}  // namespace betcalc
