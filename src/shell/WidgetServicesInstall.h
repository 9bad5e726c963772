#pragma once
// Gives the widget set the services of the layers above it: the asset
// lookup, server queries, the cached payment codes, the per-user settings
// and the on-screen keyboard switch.

void installWidgetServices();
