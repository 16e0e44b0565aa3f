/*
 * Converts between JSON values and text with jsoncpp.
 */
#include "server/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace korvath::server {

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value parseJson(std::string_view text) {
    Json::Value value;
    const Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        // jsoncpp reports bad syntax by returning false but throws on too deep nesting, so both
        // end as null. The valid text "null" gives the same result.
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return Json::Value();
    } catch (const Json::Exception&) {
        return Json::Value();
    }
    return value;
}

}  // namespace korvath::server
