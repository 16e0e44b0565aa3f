#include "tools/XMLAttribute.h"

#include <tinyxml.h>

namespace tools {

std::string XMLAttribute::name() const { return m_attribute ? m_attribute->Name() : ""; }

std::string XMLAttribute::value() const { return m_attribute ? m_attribute->Value() : ""; }

bool XMLAttribute::hasNext() const { return m_attribute && m_attribute->Next(); }

XMLAttribute XMLAttribute::next() const { return XMLAttribute(m_attribute ? m_attribute->Next() : nullptr); }

}  // namespace tools
