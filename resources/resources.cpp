// The pictures are embedded by the resource compiler; this library only
// carries them.
