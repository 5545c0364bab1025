#pragma once

// Why a request gets no prediction. Planning the path finds most of the reasons and the
// prediction hands them on, so they stand beneath both.

namespace skelda::engine {

// Nothing reaches the sink of a refused request.
enum class PredictionRefusal {
    None,
    SamePlace,             // station and target are one point: there is no path
    MinAngleUnreachable,   // no hop count within the model's range gives that takeoff angle
    NotFinite,             // a position or value that is not a finite number
};

}  // namespace skelda::engine
