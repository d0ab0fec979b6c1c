// Every Qt widget header starts by including this one. The infrastructure
// and the core find it first on their include path, so a widget include in
// them stops the build here.
#error "The infrastructure and the core do not use widgets; widget code belongs to the platform layer or above."
