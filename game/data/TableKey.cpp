/*
 * Picks the name by the variant's index, so kNames must follow TableKey's order.
 */
#include "game/data/TableKey.h"

const char* TableKeyTypeName(const TableKey& key) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[key.index()];
}
