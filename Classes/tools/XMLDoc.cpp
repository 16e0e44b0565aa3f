/*
 * Forwards to a TinyXML document; the handles it gives out point into that tree, so they must not
 * be used once the XMLDoc is destroyed or loaded again.
 */
#include "tools/XMLDoc.h"

#include <tinyxml.h>

namespace tools {

XMLDoc::XMLDoc() : m_document(std::make_unique<TiXmlDocument>()) {}

// Defined here because unique_ptr needs the complete TiXmlDocument type to delete it.
XMLDoc::~XMLDoc() = default;

std::unique_ptr<XMLDoc> XMLDoc::createXMLDoc() { return std::make_unique<XMLDoc>(); }

bool XMLDoc::loadFromFile(const std::string& path) { return m_document->LoadFile(path, TIXML_ENCODING_UTF8); }

bool XMLDoc::loadFromXML(const std::string& text) {
    // Parse appends to the nodes already there, so the old tree goes first.
    m_document->Clear();
    m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !m_document->Error();
}

XMLElement XMLDoc::getRoot() const { return XMLElement(m_document->RootElement()); }

bool XMLDoc::save(const std::string& path) const { return m_document->SaveFile(path); }

void XMLDoc::createRootNode(const std::string& name) {
    // The document takes ownership of linked nodes.
    m_document->LinkEndChild(std::make_unique<TiXmlDeclaration>("1.0", "UTF-8", "").release());
    m_document->LinkEndChild(std::make_unique<TiXmlElement>(name).release());
}

}  // namespace tools
