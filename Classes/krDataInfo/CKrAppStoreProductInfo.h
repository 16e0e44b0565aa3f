// One store product; the table has a loader but the catalogue never loads it.
#pragma once

#include "engine/Ref.h"

#include <array>
#include <string>

class CKrAppStoreProductInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;
    std::string m_strText;
    std::array<int, 4> m_values{};
    std::string m_strText2;
};
