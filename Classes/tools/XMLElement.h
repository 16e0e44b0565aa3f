// A copyable handle to an element of a document that owns it (XMLDoc). Destroying a handle
// leaves the element alone; every query on a null handle gives a null handle, "" or false.
#pragma once

#include "tools/XMLAttribute.h"

#include <string>

class TiXmlElement;

namespace tools {

class XMLElement {
public:
    explicit XMLElement(TiXmlElement* element = nullptr) : m_element(element) {}
    XMLElement(const XMLElement&) = default;
    XMLElement& operator=(const XMLElement&) = default;
    virtual ~XMLElement() = default;

    // Child and sibling elements; text and comment nodes are skipped.
    XMLElement firstChild() const;
    XMLElement firstChildByName(const std::string& name) const;
    XMLElement nextSibling() const;
    XMLElement nextSiblingByName(const std::string& name) const;
    // Null when the parent is the document.
    XMLElement parent() const;

    std::string name() const;
    // The text of the first child when it is a text node, else "".
    std::string value() const;
    bool isNull() const { return m_element == nullptr; }
    // "" when the attribute is missing.
    std::string getAttribute(const char* name) const;
    bool hasChildNodes() const;
    bool hasAttributes() const;
    XMLAttribute firstAttribute() const;

    void setAttribute(const std::string& name, const std::string& value);
    // Renames the element; it does not set the text that value() returns.
    void setValue(const std::string& value);
    XMLElement addChild(const std::string& name);
    // Removes and deletes a direct child; any other handle is ignored.
    void removeChild(const XMLElement& child);

private:
    TiXmlElement* m_element;
};

}  // namespace tools
