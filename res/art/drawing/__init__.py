"""Shared drawing helpers for the calculators' pictures."""
