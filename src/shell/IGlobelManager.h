/*
 * An empty interface whose virtual destructor allows deletion through a base pointer.
 */
#pragma once

class IGlobelManager {
public:
    virtual ~IGlobelManager() = default;
};
