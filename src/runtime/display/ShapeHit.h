#pragma once
// Hit-testing by drawn shape, shared by the stage and hitTestPoint.

#include <QPointF>

namespace rt {

class DisplayObject;

// Whether a point in the node's own coordinates falls on what the node or a
// visible descendant draws, inside their scroll rectangles.
bool shapeHit(const DisplayObject& node, const QPointF& local);

} // namespace rt
