/*
 * Reads, walks and edits a TinyXML tree through a raw pointer that the handle does not own. Each
 * method tests the pointer before using it, so a chain such as firstChild().nextSibling() needs no
 * checks between its steps. Copies of a handle share one element, and an edit through one shows
 * through the others. After removeChild, handles to the removed element or to anything below it
 * must not be used.
 */
#include "tools/XMLElement.h"

#include <tinyxml.h>

#include <memory>

namespace tools {

XMLElement XMLElement::firstChild() const {
    return XMLElement(m_element ? m_element->FirstChildElement() : nullptr);
}

XMLElement XMLElement::firstChildByName(const std::string& name) const {
    return XMLElement(m_element ? m_element->FirstChildElement(name.c_str()) : nullptr);
}

XMLElement XMLElement::nextSibling() const {
    return XMLElement(m_element ? m_element->NextSiblingElement() : nullptr);
}

XMLElement XMLElement::nextSiblingByName(const std::string& name) const {
    return XMLElement(m_element ? m_element->NextSiblingElement(name.c_str()) : nullptr);
}

XMLElement XMLElement::parent() const {
    TiXmlNode* node = m_element ? m_element->Parent() : nullptr;
    // ToElement gives null for the document node, which ends a climb at the root.
    return XMLElement(node ? node->ToElement() : nullptr);
}

std::string XMLElement::name() const { return m_element ? m_element->Value() : ""; }

std::string XMLElement::value() const {
    // With mixed content the order matters: text "x" followed by an element gives "x", the same
    // text after the element gives "".
    const TiXmlNode* first = m_element ? m_element->FirstChild() : nullptr;
    return (first && first->ToText()) ? first->Value() : "";
}

std::string XMLElement::getAttribute(const char* name) const {
    const char* value = (m_element && name) ? m_element->Attribute(name) : nullptr;
    // A std::string cannot be built from a null pointer.
    return value ? value : "";
}

// Text and comments count here, so this can be true while firstChild() is a null handle.
bool XMLElement::hasChildNodes() const { return m_element && !m_element->NoChildren(); }

bool XMLElement::hasAttributes() const { return m_element && m_element->FirstAttribute(); }

XMLAttribute XMLElement::firstAttribute() const {
    return XMLAttribute(m_element ? m_element->FirstAttribute() : nullptr);
}

void XMLElement::setAttribute(const std::string& name, const std::string& value) {
    if (m_element) m_element->SetAttribute(name, value);
}

void XMLElement::setValue(const std::string& value) {
    if (m_element) m_element->SetValue(value);
}

XMLElement XMLElement::addChild(const std::string& name) {
    if (!m_element) return XMLElement();
    // The tree takes ownership of the linked node.
    auto child = std::make_unique<TiXmlElement>(name);
    TiXmlNode* linked = m_element->LinkEndChild(child.release());
    return XMLElement(linked ? linked->ToElement() : nullptr);
}

void XMLElement::removeChild(const XMLElement& child) {
    if (m_element && child.m_element && child.m_element->Parent() == m_element) m_element->RemoveChild(child.m_element);
}

}  // namespace tools
