/*
 * Forwards start-up registration of the wire aliases to the entity layer.
 */
#include "util/RpcClassAliasUtil.h"

#include "entity/ModelAliases.h"

void RpcClassAliasUtil::init()
{
    model::registerModelAliases();
}
