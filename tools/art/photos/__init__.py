"""The snapshot of each monster that the koala takes for its album."""
