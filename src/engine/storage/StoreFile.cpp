/*
 * Saves a record as a checksummed header and an AMF3 body, and reads it back from the main file
 * or, failing that, from the backup. Writing goes through a third file, which takes the main name
 * only once it is complete and synced. Reading moves damaged copies out of the way, so that the
 * next write does not turn one into the backup.
 */
#include "engine/storage/StoreFile.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/storage/FileHandle.h"

#include <cstdint>

namespace vrombo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BACKUP = ".bak";

// The usual reflected CRC-32, one bit at a time. An empty body gives 0.
std::uint32_t crc32(ByteView bytes) {
    constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
    std::uint32_t crc = ~0U;
    for (const std::byte byte : bytes) {
        crc ^= std::to_integer<std::uint32_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

/// Of the same length for every body.
std::string headerFor(ByteView body) {
    return fmt::format("VROMBO1 {:08x}\n", crc32(body));
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        throw Error("{}: {}", to.string(), error.message());
}

Value decodeRecord(ByteView file) {
    // The header of an empty body serves only for its length, 17 bytes. A shorter file becomes all
    // header and fails the comparison below.
    const ByteView header = file.first(std::min(file.size(), headerFor({}).size()));
    const ByteView body = file.subspan(header.size());
    if (asText(header) != headerFor(body))
        throw Error("the checksum does not match");
    Value record = decodeAmf3(body);
    if (!record.get<Value::Object>())
        throw Error("it holds no record");
    return record;
}

void setAside(const fs::path& path, std::string_view damage) {
    fs::path shelf;
    // Takes the first free number, so earlier damaged copies are kept.
    for (int number = 1; shelf.empty() || isPresent(shelf); ++number)
        shelf = withSuffix(path, fmt::format(".damaged-{}", number));
    std::error_code error;
    fs::rename(path, shelf, error);
    logError("{} is damaged ({}); {}", path.string(), damage,
             error ? "it cannot be set aside: " + error.message() : "set aside as " + shelf.filename().string());
}

} // namespace

Value StoreFile::read() const {
    for (const fs::path& copy : {path_, withSuffix(path_, BACKUP)}) {
        try {
            if (isPresent(copy))
                return decodeRecord(readFile(copy));
        } catch (const Error& error) {
            setAside(copy, error.what());
        }
    }
    return Value::Object{};
}

void StoreFile::write(const Value& record) const {
    const Bytes body = encodeAmf3(record);
    const fs::path fresh = withSuffix(path_, ".new");
    FileHandle file = FileHandle::create(fresh);
    file.write(asBytes(headerFor(body)));
    file.write(body);
    file.sync();

    // Between the two renames only the backup holds a record, and read() falls back to it. A write
    // or sync that fails throws before this point and leaves both old copies alone.
    if (isPresent(path_))
        move(path_, withSuffix(path_, BACKUP));
    move(fresh, path_);
    // The renames are entries in the folder, which needs a sync of its own to make them last.
    FileHandle::openFolder(path_.parent_path()).sync();
}

} // namespace vrombo
