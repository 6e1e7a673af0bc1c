IconButton {
    icon: "close"
    tint: Theme.secondary
}
