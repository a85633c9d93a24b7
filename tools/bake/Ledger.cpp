/*
 * Stores a ledger as text: a "job" line opens an entry, and the "read" and "wrote" lines after it
 * fill that entry's footprint.
 */
#include "bake/Ledger.h"

#include "base/Files.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace vrombo::bake {

Ledger Ledger::load(const Path& file) {
    Ledger ledger;
    Entry* entry = nullptr;
    std::ifstream in(file);
    // For a file that can't be opened the first read fails, and the ledger stays empty.
    for (std::string kind, name; in >> kind >> std::quoted(name);) {
        if (kind == "job") {
            entry = &ledger.jobs[name];
            in >> std::quoted(entry->codeStamp);
        } else if (kind == "read" && entry) {
            in >> entry->footprint.inputs[name];
        } else if (kind == "wrote" && entry) {
            entry->footprint.outputs.insert(name);
        } else {
            // An unknown word, or a footprint line before the first job, discards what was read so
            // far.
            return {};
        }
    }
    return ledger;
}

void Ledger::save(const Path& file) const {
    std::ostringstream out;
    for (const auto& [name, entry] : jobs) {
        out << "job " << std::quoted(name) << ' ' << std::quoted(entry.codeStamp) << '\n';
        for (const auto& [input, hash] : entry.footprint.inputs) {
            // Streaming a path puts it in quotes, which is the form that `load` reads back.
            out << "  read " << input << ' ' << hash << '\n';
        }
        for (const Path& output : entry.footprint.outputs) {
            out << "  wrote " << output << '\n';
        }
    }
    writeTextFile(file, out.view());
}

std::set<Path> Ledger::outputs() const {
    std::set<Path> all;
    for (const auto& [name, entry] : jobs) {
        all.insert(entry.footprint.outputs.begin(), entry.footprint.outputs.end());
    }
    return all;
}

} // namespace vrombo::bake
