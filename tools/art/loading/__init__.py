"""Vignettes of the koala, shown while a scene loads."""
