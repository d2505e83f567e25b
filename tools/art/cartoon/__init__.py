"""Ink-outlined shapes, faces and props shared by the monsters, the obstacles and the illustrations."""
