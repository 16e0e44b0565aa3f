// Builds the special roles by unit id; null for every other id, and the caller builds a plain unit.
#pragma once

class CSoldier;
class Enemy;

class SpecialRoleFactory {
public:
    // The bomber (2017), the rider (2018) or the geisha (2019), autoreleased.
    static Enemy* getSpecialEnemy(int id);
    // The kung-fu master (1008), autoreleased.
    static CSoldier* getSpeicialSoldier(int id);
};
