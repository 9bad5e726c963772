#pragma once
// The wire alias table: every record class the client builds from what the
// server sends, and sends back under the same alias. Made once, at start-up,
// before anything is sent or the cache is downloaded; safe to call again.

class RpcClassAliasUtil {
public:
    static void init();
};
