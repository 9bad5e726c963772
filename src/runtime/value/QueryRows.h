#pragma once
// Reading the answer of a free SQL query (the server's getDataBySql) the way
// servers send it. The answer is a list of rows, as an array or as a
// collection. A row of several columns is a list of the column values in
// select-list order, or an object whose members are the columns in that
// order. A row of one column is that column's value itself, or a list or
// object of that one value: both forms read the same here.

#include "runtime/value/Array.h"

namespace rt {

class QueryRows {
public:
    // The rows of an answer; an empty list when it holds none or is no list.
    static std::shared_ptr<Array> rows(const Value& answer);
    // The column values of one row by position. A list is taken as it is, an
    // object gives its members' values in order (sealed, then dynamic, the
    // object of an ObjectProxy), any other value is a row of one value.
    static std::shared_ptr<Array> cells(const Value& row);
    // The first value of the first row: the value a single-column statement
    // answers; undefined when there is no row.
    static Value firstValue(const Value& answer);
};

} // namespace rt
