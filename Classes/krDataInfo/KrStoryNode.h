// The nine fields of one story node, shared by the opening story and the level stories.
#pragma once

#include <string>

struct KrStoryNode {
    std::string m_strType;   // "left_head", "right_role_in", "singleword", ...
    std::string m_strRole;   // portrait key: "warselect/" + key
    std::string m_strWords;
    int m_iUnit = 0;         // up-character id brought onto the scene (0 none)
    int m_iRoleNumber = 0;
    int m_iX1 = 0;
    int m_iY = 0;
    int m_iX2 = 0;
    int m_iValue = 0;
};
