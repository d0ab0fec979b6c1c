#pragma once
// The diagram at capacity that the diagram and window benchmarks share:
// 300 tables of 150 columns, a foreign key from every table to the one
// before it, 300 hand-written views and 600 comments on a grid of 12 x 12
// pages, every box rendered into its buffer. The box renderer and the
// connector drawer must be installed first.

#include <cstdint>
#include <functional>
#include <vector>

class CDatabaseSchema;
class CTable;

constexpr int32_t DiagramCapacityTables = 300;
constexpr int32_t DiagramCapacityColumns = 150;

// Fills an empty document. bind runs once the page grid is set and before
// anything is placed: the document's drawing target must be bound by then,
// or the boxes clamp to a canvas of size 0. Answers the tables in order.
std::vector<CTable*> FillDiagramCapacityDocument(CDatabaseSchema& document, const std::function<void()>& bind);
