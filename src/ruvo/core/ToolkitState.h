#pragma once
// Puts the toolkit's process-wide state back to its start (tests): RuvoUI
// settings and the component counter, the registered root and topApplication,
// the bitmap cache, the platform facts, the animation clock and the date helpers.
namespace ruvo {

void resetToolkitState();

} // namespace ruvo
