/*
 * Reads a history file into memory after checking what kind of file it is and how long. The kind
 * is settled before the file is opened, and the size limit is applied twice: to the reported size
 * and to the bytes read.
 */
#include "commands/history_file.h"

#include <filesystem>
#include <fstream>

#include "draws/draws_csv.h"

namespace betcalc {
namespace {

std::string TooLong(uintmax_t bytes) {
    return "the file is " + std::to_string(bytes) + " bytes long, more than the " +
           std::to_string(bet::kMaxHistoryBytes) + " any history has";
}

}  // namespace

HistoryFileText ReadHistoryFile(const std::string& path) {
    std::error_code error;
    // status follows symbolic links, so a link to a regular file passes the checks below.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return {std::nullopt, "the file cannot be read"};
    }
    if (std::filesystem::is_directory(status)) {
        return {std::nullopt, "is a directory, not a history file"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt, "is not a regular file, as a history file is"};
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    // A size that cannot be had is no refusal yet, since the loop below keeps to the limit by
    // itself.
    if (!error && size > bet::kMaxHistoryBytes) {
        return {std::nullopt, TooLong(size)};
    }
    // The file may have grown since: no more than a piece past the limit is read.
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::string piece(size_t{64} << 10, '\0');
    while (in && text.size() <= bet::kMaxHistoryBytes) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        text.append(piece, 0, static_cast<size_t>(in.gcount()));
    }
    // The last read normally sets eofbit and failbit together, so failbit counts as an error only
    // without eofbit. A failed open is caught here too.
    if (in.bad() || (!in && !in.eof())) {
        return {std::nullopt, "the file cannot be read"};
    }
    if (text.size() > bet::kMaxHistoryBytes) {
        return {std::nullopt, TooLong(text.size())};
    }
    return {std::move(text), {}};
}

}  // namespace betcalc
