#pragma once
// The grids that presentation plots draw: values in column order with a leading dimension L, node
// (i, j) (1 <= i <= nx, 1 <= j <= ny, the plot set-up's counts) at position (j - 1) L + (i - 1),
// and the nodes' places in data units. A plot draws nothing unless its grid fits: at least two
// columns and rows of nodes (a set-up with one column keeps nxLess1 at 0), L >= nx, values for
// every node and coordinates, when given, for every column and row.

#include "toolkit/graphics/presentation_state.h"

#include <cstddef>
#include <span>

namespace orva {

template <class T>
class PresentationGrid {
 public:
  PresentationGrid(std::span<const T> values, int leading)
      : values_(values), leading_(leading), nx_(presentationState().nx), ny_(presentationState().ny) {}

  bool fits() const {
    const PresentationState& p = presentationState();
    if (p.nxLess1 < 1.0f || p.nyLess1 < 1.0f || nx_ < 2 || ny_ < 2 || leading_ < nx_) return false;
    return position(nx_, ny_) < values_.size();
  }
  int columns() const { return nx_; }
  int rows() const { return ny_; }
  T at(int i, int j) const { return values_[position(i, j)]; }

 private:
  std::size_t position(int i, int j) const {
    return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(leading_) + static_cast<std::size_t>(i - 1);
  }

  std::span<const T> values_;
  int leading_;
  int nx_;
  int ny_;
};

// Where the nodes lie in data units: at the given coordinates, or in equal steps of
// abs(span) / (n - 1) from the smaller end of each data range.
class NodePlaces {
 public:
  NodePlaces(std::span<const float> xs, std::span<const float> ys);

  // Coordinates, when given, for every column and row.
  bool fits() const;
  float x(int i) const;
  float y(int j) const;
  // The edges of cell column i (between nodes i and i + 1) and of cell row j.
  float cellLeft(int i) const { return x(i); }
  float cellRight(int i) const { return xs_.empty() ? x(i) + dx_ : x(i + 1); }
  float cellBottom(int j) const { return y(j); }
  float cellTop(int j) const { return ys_.empty() ? y(j) + dy_ : y(j + 1); }
  float columnStep() const { return dx_; }
  float rowStep() const { return dy_; }

 private:
  std::span<const float> xs_;
  std::span<const float> ys_;
  float dx_ = 0.0f;
  float dy_ = 0.0f;
};

}  // namespace orva
