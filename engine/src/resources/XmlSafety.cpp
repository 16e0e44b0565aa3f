/*
 * Prepares XML text for TinyXML: one function pads the text with NULs, the other measures element
 * depth in a single forward scan. The scan jumps from one '<' to the next, skips what cannot nest,
 * and keeps a counter in place of a stack.
 */
#include "resources/XmlSafety.h"

namespace engine {

namespace {
// The position after `close`, searched from `from`; npos when it never comes.
std::size_t after(std::string_view xml, std::string_view close, std::size_t from) {
    const std::size_t at = xml.find(close, from);
    return at == std::string_view::npos ? at : at + close.size();
}
}  // namespace

std::string xmlParseBuffer(std::string_view xml) {
    // If the last byte announces a four-byte sequence, the parser lands three bytes past the
    // text's end, on the last of these NULs.
    constexpr std::size_t kLongestSequence = 4;
    std::string buffer(xml);
    buffer.append(kLongestSequence, '\0');
    return buffer;
}

int xmlElementDepth(std::string_view xml, int limit) {
    int depth = 0;
    int deepest = 0;
    std::size_t i = 0;
    // An unclosed construct makes after() return npos, which fails the size test and ends the
    // scan.
    while (i < xml.size() && (i = xml.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = xml.substr(i);
        // Comments and CDATA are tested before the general "<!", because they may contain '>' and
        // would otherwise end too early.
        if (rest.starts_with("<!--")) {
            i = after(xml, "-->", i + 4);
        } else if (rest.starts_with("<![CDATA[")) {
            i = after(xml, "]]>", i + 9);
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            i = after(xml, ">", i + 2);
        } else if (rest.starts_with("</")) {
            // A stray end tag cannot push the depth below zero and so hide later nesting.
            if (depth > 0) --depth;
            i = after(xml, ">", i + 2);
        } else {
            // A start tag: its end is the first '>' outside quotes.
            std::size_t j = i + 1;
            char quote = 0;
            // In <a b="x>y"> the first '>' is inside quotes and does not end the tag.
            for (; j < xml.size(); ++j) {
                const char c = xml[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (j >= xml.size()) break;
            // A self-closing tag opens no level: <a><b/><c></c></a> goes to 1 at a, stays there at
            // b, reaches 2 at c and returns 2.
            if (xml[j - 1] != '/' && ++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
            i = j + 1;
        }
    }
    return deepest;
}

}  // namespace engine
