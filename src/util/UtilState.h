#pragma once
// Puts the process-wide state of the utilities back to its start (tests):
// configuration, settings, the local cache and its connections, languages,
// resources, assets and the update check.

void resetUtilState();
