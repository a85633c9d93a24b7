/*
 * Checks the outer shape of a decoded level and copies it into a record, settings first and then
 * layer by layer. A fault in the settings or in a layer's type aborts the whole read, but an
 * object without a class name is kept.
 */
#include "game/data/LevelRecord.h"

#include "game/data/ErrorContext.h"

namespace vrombo {

namespace {

LevelSettings readSettings(const Params& params) {
    LevelSettings settings;
    settings.gravityY = params.number("gravityY");
    settings.theme = params.integer("theme");
    // Valid themes run from 0 to 5.
    if (settings.theme < 0 || settings.theme >= LevelSettings::THEME_COUNT)
        throw Error("there is no theme {}", settings.theme);
    // Absent prizes keep the empty default, while a value of another type is an error.
    if (const std::string* prizes = params["prizes"].get<std::string>())
        settings.prizes = *prizes;
    else if (params.has("prizes"))
        throw Error("\"prizes\" is not a text");
    return settings;
}

std::vector<ObjectRecord> readLayer(const Value& layer, std::size_t index) {
    // A null layer still takes its place, so the layers after it keep their index: a list, null
    // and a list give three layers.
    if (layer.isNull())
        return {};
    const auto* list = layer.get<Value::Array>();
    if (!list)
        throw Error("layer {} is not a list", index);

    std::vector<ObjectRecord> records;
    records.reserve(list->size());
    for (const Value& record : *list) {
        const std::string* className = record["className"].get<std::string>();
        records.push_back({className ? *className : "", Params(record["params"])});
    }
    return records;
}

} // namespace

LevelRecord LevelRecord::read(const Value& level) {
    if (!level["settings"].get<Value::Object>())
        throw Error("a level needs an object \"settings\"");
    const auto* layers = level["layers"].get<Value::Array>();
    if (!layers)
        throw Error("a level needs a list \"layers\"");

    LevelRecord record;
    record.settings = within("settings", [&] { return readSettings(Params(level["settings"])); });
    // The size before the push is the index of the layer being read, so errors count layers from
    // 0.
    for (const Value& layer : *layers)
        record.layers.push_back(readLayer(layer, record.layers.size()));
    return record;
}

} // namespace vrombo
