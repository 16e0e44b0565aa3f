// An XML document over TinyXML that owns its tree; elements are reached through XMLElement handles.
#pragma once

#include "tools/XMLElement.h"

#include <memory>
#include <string>

class TiXmlDocument;

namespace tools {

class XMLDoc {
public:
    XMLDoc();
    ~XMLDoc();
    XMLDoc(const XMLDoc&) = delete;
    XMLDoc& operator=(const XMLDoc&) = delete;

    static std::unique_ptr<XMLDoc> createXMLDoc();

    // Both parse as UTF-8, replacing what the document held; false on a parse error.
    bool loadFromFile(const std::string& path);
    bool loadFromXML(const std::string& text);
    // The root element, or a null handle.
    XMLElement getRoot() const;
    bool save(const std::string& path) const;
    // Appends the declaration (version "1.0", encoding "UTF-8") and an element of that name.
    void createRootNode(const std::string& name);

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

}  // namespace tools
